// The native methods of the main activity class. Any Java thread may call them.

#include <jni.h>

#include "bridge/analytics_relay.h"
#include "platform/jvm/java_text.h"

#define PASTE(prefix, method) prefix##method
#define NAMED(prefix, method) PASTE(prefix, method)
#define NATIVE(method) extern "C" JNIEXPORT jstring JNICALL NAMED(NATIVE_PREFIX, method)

using daycare::relayTexts;
using daycare::toJava;

NATIVE(firebaseid)(JNIEnv* env, jobject) { return toJava(*env, relayTexts().FireBaseIdString); }
NATIVE(firebasename)(JNIEnv* env, jobject) { return toJava(*env, relayTexts().FireBaseNameString); }
NATIVE(firebasetype)(JNIEnv* env, jobject) { return toJava(*env, relayTexts().FireBaseTypeString); }
