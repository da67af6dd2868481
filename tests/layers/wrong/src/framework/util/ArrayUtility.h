#pragma once
// Stands for framework/util/ArrayUtility.h.
