#pragma once
#include <QtGlobal>
#include <functional>

class QThreadPool;

// Floyd-Steinberg to black and white as the image library spreads its error:
// 7/16 to the right, 3/16 below left, 5/16 below, the rest below right, each
// share rounded; a level under 128 turns black. Internal to the library.
namespace errordiffusion {

// Row y's grey levels, w of them: written into scratch or found elsewhere.
// worker tells the calling thread's slot, 0 .. helpers.
using RowLevels = std::function<const uchar*(int worker, int y, uchar* scratch)>;
// Row y's result, 1 for black, on the thread that made it.
using RowDone = std::function<void(int worker, int y, const uchar* black)>;

// One thread, rows in order, as the library has always done it.
void diffuseInOrder(int w, int h, const RowLevels& levels, const RowDone& done);

// The same result, rows side by side: each row trails the one above by step
// pixels and more, reading the errors that row has published. Up to helpers
// threads of pool join while the caller works through the rows; the caller
// never waits for a task still queued, so a full pool only slows it down, and
// when the caller has lost a few milliseconds waiting on them the helpers
// take no more rows.
// The rows not yet taken then go on as diffuseBehind does, and this returns
// true; handOverAfter makes the caller hand over after that many of its rows.
bool diffuse(int w, int h, const RowLevels& levels, const RowDone& done, QThreadPool* pool, int helpers,
             int step = 64, int handOverAfter = -1);

// The same result for a busy machine: the caller alone carries the errors
// from row to row, while up to helpers threads of pool make the levels ahead
// of it and take the results behind it, in bands of rows; bands no helper
// has taken yet it does itself. levels and done may run on any of them.
void diffuseBehind(int w, int h, const RowLevels& levels, const RowDone& done, QThreadPool* pool, int helpers);

} // namespace errordiffusion
