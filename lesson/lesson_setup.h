#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/setup_text.h"
#include "lesson/lesson.h"

namespace hirei {

// What the lessons' tables give a setup: the lessons' names, the distances.
const SetupChoices& LessonSetupChoices();

// The lesson just opened takes a setup's text: each value as a click or a
// pick of the control would set it, then the fixed controls greyed. The
// problems the text has, one line each in Japanese, for the front-end to
// show the teacher.
std::vector<std::string> ApplySetupText(Lesson& lesson, std::string_view text);
void ApplySetup(Lesson& lesson, const Setup& setup);

// The setup the lesson has now, as its controls show it: what 共有 hands out.
Setup CurrentSetup(const Lesson& lesson);

// 共有: the current setup shown as a link and its QR code.
void Share(Lesson& lesson);

// The 共有 view's words, the same in every front-end.
inline constexpr const char* kShareTitle = "共有：この授業を生徒の端末で開く";
inline constexpr const char* kShareHint = "タブレットのカメラでこの QR コードを読むか、このアドレスを開きます。";
inline constexpr const char* kShareCopy = "リンクをコピー";
inline constexpr const char* kShareCopied = "コピーしました";
inline constexpr const char* kShareClose = "閉じる";
// Where the link is a file of this computer, which no tablet opens.
inline constexpr const char* kShareFileNote =
    "このアドレスはこのパソコンの中のファイルです。生徒の端末からは開けないので、"
    "ページを配信するか、学校のウェブサーバーに置いて、そのアドレスで開いてください。";
// Where the link is longer than any QR code holds.
inline constexpr const char* kShareTooLong = "このリンクは長すぎて QR コードにできません。アドレスを写してください。";
// Where the window serves no page: the setup opens the window alike.
inline constexpr const char* kShareNotServed =
    "生徒の端末に配るには、hirei --serve で開いてください。ページを配信し、ここにそのアドレスと QR コードが出ます。"
    "この設定でこのウィンドウを開くには：";

}  // namespace hirei
