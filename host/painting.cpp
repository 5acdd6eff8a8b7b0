#include "painting.h"

namespace quillbarn {

namespace {

constexpr const char* kCpuPainting = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";

bool choseCpuPainting = false;

}  // namespace

// For a page of forms and text, painting on the CPU is as quick as painting through GL, and it
// keeps no GL textures and glyph atlases (about 40 MB) while the window sits idle.
void chooseCpuPainting() {
  if (g_getenv(kCpuPainting)) return;
  g_setenv(kCpuPainting, "1", TRUE);
  choseCpuPainting = true;
}

GAppLaunchContext* newLaunchContextForOthers() {
  GAppLaunchContext* context = g_app_launch_context_new();
  if (choseCpuPainting) g_app_launch_context_unsetenv(context, kCpuPainting);
  return context;
}

}  // namespace quillbarn
