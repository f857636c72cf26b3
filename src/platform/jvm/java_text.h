#pragma once

#include <jni.h>

#include <string>

namespace daycare {

// Between UTF-8 and Java's strings. JNI's own conversions speak a dialect of UTF-8 that garbles emoji and may
// abort on stray bytes, so these let Java do it. Both leave local references behind, and an exception if they
// fail.
jstring toJava(JNIEnv& env, const std::string& text);
std::string fromJava(JNIEnv& env, jstring text);  // null is an empty text

}  // namespace daycare
