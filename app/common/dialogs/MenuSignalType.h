#pragma once

#include <QMetaType>

// The controller's command codes: the argument of every signalType signal
// of the title bar, the ribbon pages and the work spaces. The numbers are
// the contract between senders and dispatcher and are not contiguous; the
// dispatcher names the ones it acts on, senders pass the numbers.
enum MENU_SIGNAL_TYPE : int {};

Q_DECLARE_METATYPE(MENU_SIGNAL_TYPE)
