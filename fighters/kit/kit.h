#pragma once
// The fighter kit in one include: setup tables, action tables, cancels, attacks, chains and helpers.
#include "fighters/kit/action_def.h"
#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"
#include "fighters/kit/chain.h"
#include "fighters/kit/fields.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/kit/helpers.h"
#include "fighters/kit/kind_script.h"
#include "fighters/kit/move_group.h"
#include "fighters/kit/named.h"
#include "fighters/kit/pay.h"
#include "fighters/kit/recovery.h"
