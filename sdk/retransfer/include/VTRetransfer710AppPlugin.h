/* What an optional plug-in beside libVTRetransfer710App receives and offers.
 * The plug-in is the file "libVTRetransfer710AppPlugin.so" in the library's
 * own folder; it exports the three entry points below. */
#ifndef VTRETRANSFER710APPPLUGIN_H
#define VTRETRANSFER710APPPLUGIN_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct T710PluginCallbacks {
    /* Sends bytes to the printer the calling thread selected; *replyLength is
     * the capacity of reply on entry and the received count on return. */
    int (*SendAndRecvData)(const unsigned char* data, int length, unsigned char* reply, int* replyLength);
} T710PluginCallbacks;

/* The table lives only during the call: copy what you need. 0 for success. */
typedef int (*T710PluginLibInitFn)(T710PluginCallbacks* callbacks);
typedef void (*T710DePluginLibInitFn)(void);
typedef int (*T710PluginExtraCommandFn)(const char* szCallInfo, unsigned int uiCallInfoLen, void* pOutData,
                                        unsigned int* pUnOutDataLen);

#ifdef __cplusplus
}
#endif

#endif
