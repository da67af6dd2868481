#pragma once
// Stands for framework/user/model/PlayerService.h.
