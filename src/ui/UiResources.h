#pragma once

// The pictures of the windows (":/icon/newImages/..."); the resources live in
// a static library, so they are registered once before first use.
namespace UiResources {
void init();
}
