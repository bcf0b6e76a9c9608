/*
 * Hands out cleared draw lists for a frame, reusing the slots of earlier frames.
 */
#include "engine/render/canvas_queue.h"

namespace engine {

DrawList& CanvasQueue::OnScreen(int order) {
    // Growing a deque at its end leaves references to its elements valid, so lists handed out
    // before stay usable.
    if (_used == _canvases.size()) _canvases.emplace_back();
    Canvas& canvas = _canvases[_used++];
    canvas.list.Clear();
    canvas.order = order;
    canvas.toWorld.reset();
    return canvas.list;
}

DrawList& CanvasQueue::InWorld(const Mat4& toWorld, int layer, int order) {
    DrawList& list = OnScreen(order);
    _canvases[_used - 1].toWorld = toWorld;
    _canvases[_used - 1].layer = layer;
    return list;
}

}  // namespace engine
