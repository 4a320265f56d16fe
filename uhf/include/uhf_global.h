#pragma once
#include <QtCore/qglobal.h>

#if defined(UHF_STATIC)
#  define UHF_EXPORT
#elif defined(UHF_LIBRARY)
#  define UHF_EXPORT Q_DECL_EXPORT
#else
#  define UHF_EXPORT Q_DECL_IMPORT
#endif
