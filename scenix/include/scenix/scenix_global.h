#pragma once
#include <QtCore/qglobal.h>

#if defined(SCENIX_STATIC)
#  define SCENIX_EXPORT
#elif defined(SCENIX_LIBRARY)
#  define SCENIX_EXPORT Q_DECL_EXPORT
#else
#  define SCENIX_EXPORT Q_DECL_IMPORT
#endif
