/*
 * Exports the marked declarations when COMMUNICATION_LIBRARY is defined and imports them
 * otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(COMMUNICATION_LIBRARY)
#  define COMMUNICATION_EXPORT Q_DECL_EXPORT
#else
#  define COMMUNICATION_EXPORT Q_DECL_IMPORT
#endif
