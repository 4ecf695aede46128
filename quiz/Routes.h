// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"

namespace zenni::quiz {

// The quiz's routing: the one handler of each handled pair of control and event.
const model::Router& router();

} // namespace zenni::quiz
