/*
 * Places the active train at its start, and the other at the opposite end of the track at the
 * parked height.
 */
#include "scene/trains.h"

#include "core/track.h"
#include "scene/beam.h"

namespace hirei {

void PlaceTrains(Port& port, FrameSchedule& frames, Direction active, double wait_ms) {
    const Picture train = TrainOf(active);
    const Picture parked = TrainOf(Opposite(active));
    const bool east = active == Direction::East;
    // The beam is erased before the train moves, and drawn again only once it stands at its start.
    EraseBeam(port, active);
    port.SetPictureLeft(train, east ? kEastStartX : kWestStartX);
    port.SetPictureTop(train, kTrainTop);
    DrawBeam(port, frames, active, wait_ms);
    port.SetPictureLeft(parked, east ? kWestStartX : kEastStartX);
    port.SetPictureTop(parked, kParkedTop);
}

}  // namespace hirei
