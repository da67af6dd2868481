#pragma once
// Stands for the real header of that name.
