// Runs before the program: where WebAssembly cannot run (a browser that is
// locked down, or a content security policy without 'wasm-unsafe-eval'),
// or the program fails to load, the page says so in Japanese instead of
// staying blank. The program itself needs no eval: a policy of
// script-src 'self' 'wasm-unsafe-eval' runs it.
var Module = typeof Module === 'object' ? Module : {};
(function () {
  // The smallest module there is, its header alone, made and run: some
  // engines refuse it under the policy when it is made, WebKit when it runs.
  function webAssemblyRuns() {
    try {
      const module = new WebAssembly.Module(Uint8Array.of(0, 0x61, 0x73, 0x6d, 1, 0, 0, 0));
      return new WebAssembly.Instance(module) instanceof WebAssembly.Instance;
    } catch (error) {
      return false;
    }
  }

  function say(lines) {
    const show = () => {
      let box = document.getElementById('CannotStart');
      if (!box) {
        box = document.createElement('div');
        box.id = 'CannotStart';
        box.setAttribute('role', 'alert');
        document.body.append(box);
      }
      box.replaceChildren(...lines.map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }));
    };
    if (document.body) show();
    else document.addEventListener('DOMContentLoaded', show);
  }

  const runs = webAssemblyRuns();
  if (!runs) {
    say([
      'このブラウザーでは、授業の画面が動きません。',
      '画面を動かす WebAssembly が、ブラウザーの設定か学校のネットワークの設定で止められています。',
      '管理者の方へ：このページを配るサーバーの Content-Security-Policy の script-src に \'wasm-unsafe-eval\' を加えるか、'
        + 'ブラウザーの WebAssembly（JavaScript の JIT）を有効にしてください。',
    ]);
  }
  // Any other end of the program, such as a file that did not arrive.
  Module.onAbort = () => {
    if (runs) say(['授業の画面が止まりました。ページを読み込み直してください。']);
  };
})();
