/* SPDX-FileCopyrightText: 2026 The Corvane developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */

#ifndef CORVANE_MAP_REFERENCE_H
#define CORVANE_MAP_REFERENCE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The outcome of one chase of the reference map: 0 tagged, 1 caught, 2 safe, 3 left unended. */
typedef struct {
  int32_t outcome;
  int32_t steps;
} reference_cell;

/* The whole map of every step-th dog start on the designed field, row by row into cells (columns
   times rows of them), on the given number of threads. */
void reference_map(int32_t rabbit_speed, int32_t dog_speed, int hungry, int32_t step,
                   int32_t max_steps, int threads, reference_cell* cells);

#ifdef __cplusplus
}
#endif

#endif
