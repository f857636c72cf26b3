/*
 * Calls static Java methods by name. Each call builds a Method, which looks the target up, goes
 * ahead only while ok() holds, and lets the Method clean up as it leaves scope. Failure at any
 * stage makes ok() false, so a call ends in nothing, an empty text or false.
 */
#include "platform/jvm/jvm_host.h"

#include "platform/jvm/java_text.h"

namespace daycare {
namespace {

// A static method, looked up for one call. When it goes, so do the call's local references and any exception,
// either of which would otherwise stay with the thread for good.
class Method {
 public:
  Method(JavaVM& jvm, Host::Class owner, const std::string& name, const char* signature) {
    constexpr jint kLocalReferences = 8;
    // A thread that the JVM does not know gets no environment: env and id stay null, and ok() is
    // false without touching env.
    if (jvm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    framed_ = env->PushLocalFrame(kLocalReferences) == JNI_OK;
    if (framed_)
      type = env->FindClass(owner == Host::Class::kMainActivity ? ACTIVITY_CLASS : FURTHER_GAMES_CLASS);
    if (type != nullptr) id = env->GetStaticMethodID(type, name.c_str(), signature);
  }
  // A copy would pop the same frame twice.
  Method(const Method&) = delete;
  Method& operator=(const Method&) = delete;
  ~Method() {
    if (env != nullptr) env->ExceptionClear();
    if (framed_) env->PopLocalFrame(nullptr);
  }

  // It was found, and nothing has been thrown since.
  bool ok() const { return id != nullptr && env->ExceptionCheck() == JNI_FALSE; }
  jstring argument(const std::string& text) const { return ok() ? toJava(*env, text) : nullptr; }

  JNIEnv* env = nullptr;
  jclass type = nullptr;
  jmethodID id = nullptr;

 private:
  bool framed_ = false;
};

}  // namespace

void JvmHost::call(Class owner, const std::string& method) {
  const Method java(jvm_, owner, method, "()V");
  if (java.ok()) java.env->CallStaticVoidMethod(java.type, java.id);
}

void JvmHost::call(Class owner, const std::string& method, const std::string& text) {
  const Method java(jvm_, owner, method, "(Ljava/lang/String;)V");
  jstring argument = java.argument(text);
  // Asked again since toJava may have thrown, and JNI forbids such a call while an exception is
  // pending.
  if (java.ok()) java.env->CallStaticVoidMethod(java.type, java.id, argument);
}

std::string JvmHost::ask(Class owner, const std::string& method, int number) {
  const Method java(jvm_, owner, method, "(I)Ljava/lang/String;");
  if (!java.ok()) return {};
  auto* answer = static_cast<jstring>(java.env->CallStaticObjectMethod(java.type, java.id, number));
  // The text is copied out before java goes and takes the reference with it.
  return java.ok() ? fromJava(*java.env, answer) : "";
}

bool JvmHost::openUrl(const std::string& url) {
  const Method java(jvm_, Class::kMainActivity, "openUrl", "(Ljava/lang/String;)Z");
  jstring argument = java.argument(url);
  // What a call returns after a throw means nothing, hence the second check behind it.
  return java.ok() && java.env->CallStaticBooleanMethod(java.type, java.id, argument) == JNI_TRUE &&
         java.ok();
}

}  // namespace daycare
