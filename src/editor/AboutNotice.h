#pragma once

// The rights notice of the About pages (the editor's and the modules').
inline constexpr const char* aboutNoticeText = "(c) VEXLO. All rights reserved.";
