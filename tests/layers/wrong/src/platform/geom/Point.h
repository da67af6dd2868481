#pragma once
// Stands for platform/geom/Point.h.
