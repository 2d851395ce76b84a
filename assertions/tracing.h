#pragma once

// What the module's traces and fatal entries carry. The build shows this to every file of the module before
// anything else, so that a folder that traces under a tag of its own can name that tag in its build.

#ifndef VEK_TRACE_TAG
#define VEK_TRACE_TAG "XTMS_HALVO"
#endif

#define VEK_FATAL_SEVERITY 1
#define VEK_FATAL_CODE 11504
