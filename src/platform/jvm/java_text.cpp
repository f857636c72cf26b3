/*
 * Text crosses as a byte array that Java's own String class encodes or decodes, with the charset
 * named in each call.
 */
#include "platform/jvm/java_text.h"

namespace daycare {

jstring toJava(JNIEnv& env, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jstring charset = env.NewStringUTF("UTF-8");
  jbyteArray bytes = charset != nullptr ? env.NewByteArray(length) : nullptr;
  if (bytes == nullptr) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  // The charset name is itself a String, so its class serves for the constructor without a lookup
  // by name.
  jclass string = env.GetObjectClass(charset);
  jmethodID constructor = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
  return static_cast<jstring>(env.NewObject(string, constructor, bytes, charset));
}

std::string fromJava(JNIEnv& env, jstring text) {
  jstring charset = text != nullptr ? env.NewStringUTF("UTF-8") : nullptr;
  if (charset == nullptr) return {};
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
  // The exception is left pending for the caller to clear, and bytes must not be touched.
  if (env.ExceptionCheck() == JNI_TRUE) return {};
  std::string utf8(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

}  // namespace daycare
