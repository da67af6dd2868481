#pragma once
// Stands for framework/core/Value.h.
