/* SPDX-FileCopyrightText: 2026 The Corvane developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */

/* The map's rules written the plain way, in C with long double, as one would write them with no
   thought for speed beyond a loop per chase and a thread per CPU: the floor the runner's map is
   measured against. It is a program of its own, C and libc alone, which the benchmark starts as
   a child process as it starts the runner, so that both are timed the same way, process start
   included. The dog at (left, top) is 41 x 40, the rabbit 25 x 41 at 552,488, the hole 41 x 25 at
   544,56.
   usage: corvane_map_reference RABBIT_SPEED DOG_SPEED HUNGRY(0|1) THREADS [STEP]
   Prints the runner's summary line of the same map, its seconds those of the computation alone.

   Where the loop's code lies matters: the conversions to whole numbers store with fistp and read
   the stored value straight back, and on some processors that round trip stalls when the load's
   instruction falls in an unlucky spot (on a 15-core AMD EPYC, one placement in eight, 64 bytes in
   every 512, makes the whole map six times slower). Linked alone, or beside other objects, or
   with other alignment flags, the same machine code lands in one spot or another, so the work
   lives in a section of its own that starts on a page, PLACEMENT bytes in (a build definition):
   the benchmark builds a few placements and times the fastest, the floor this code reaches when
   its layout is not unlucky. */

#ifndef PLACEMENT
#define PLACEMENT 0
#endif
#define TEXT(x) #x
#define SKIP(x) ".skip " TEXT(x) ", 0xcc\n"
__asm__(
    ".section .text.reference_work,\"ax\",@progbits\n"
    ".p2align 12\n" SKIP(PLACEMENT) ".previous\n");
/* Whether or not the compiler inlines them, the chase's functions go there too. */
#define PLACED __attribute__((section(".text.reference_work")))

#include <math.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define FIELD_WIDTH 639
#define FIELD_HEIGHT 575

/* The outcome of one chase: 0 tagged, 1 caught, 2 safe, 3 left unended. */
typedef struct {
  int32_t outcome;
  int32_t steps;
} reference_cell;

static int32_t wadd(int32_t a, int32_t b) {
  return (int32_t)((uint32_t)a + (uint32_t)b);
}
static int32_t wsub(int32_t a, int32_t b) {
  return (int32_t)((uint32_t)a - (uint32_t)b);
}
static int32_t wadd64(int32_t a, int64_t b) {
  return (int32_t)((uint32_t)a + (uint32_t)b);
}

PLACED static int32_t rounded_distance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  int64_t dx = (int64_t)ax - bx;
  int64_t dy = (int64_t)ay - by;
  if (dx <= -(INT64_C(1) << 31) || dx >= (INT64_C(1) << 31)) return INT32_MAX;
  if (dy <= -(INT64_C(1) << 31) || dy >= (INT64_C(1) << 31)) return INT32_MAX;
  uint64_t s = (uint64_t)(dx * dx + dy * dy);
  uint64_t k = (uint64_t)sqrtl((long double)s);
  while (k * k > s) --k;
  while ((k + 1) * (k + 1) <= s) ++k;
  uint64_t rounded = s - k * k > k ? k + 1 : k;
  return rounded > INT32_MAX ? INT32_MAX : (int32_t)rounded;
}

PLACED static reference_cell chase(int32_t rabbit_speed, int32_t dog_speed, int hungry,
                                   int32_t left, int32_t top, int32_t max_steps) {
  int32_t dog_x = wadd(left, 41 / 2);
  int32_t dog_y = wadd(top, 40 / 2);
  int32_t rabbit_top = 488;
  int32_t last_x = dog_x, last_y = dog_y, last_top = rabbit_top;
  int32_t before_x = 0, before_y = 0, before_top = 0;
  for (int32_t step = 1; step <= max_steps; ++step) {
    int32_t gap = wsub(41, 25);
    rabbit_top = wsub(rabbit_top, rabbit_speed);
    int32_t rabbit_x = wadd(552, 25 / 2);
    int32_t rabbit_y = wadd(rabbit_top, 41 / 2);
    int32_t dx = wsub(dog_x, rabbit_x);
    int32_t dy = wsub(dog_y, rabbit_y);
    int32_t amount = wsub(0, dog_speed);
    int64_t step_x = 0, step_y = 0;
    if (dx == 0) {
      step_y = dog_y < rabbit_y ? -(int64_t)amount : amount;
    } else {
      long double ldx = dx, ldy = dy;
      long double r = sqrtl(ldx * ldx + ldy * ldy);
      step_x = (int64_t)(ldx * amount / r);
      step_y = (int64_t)(ldy * amount / r);
    }
    dog_x = wadd64(dog_x, step_x);
    dog_y = wadd64(dog_y, step_y);
    int32_t distance = rounded_distance(dog_x, dog_y, rabbit_x, rabbit_y);
    int caught =
        hungry ? distance <= wsub(dog_speed, rabbit_speed) / 2 : distance < wadd(41, 25) / 2;
    if (caught) return (reference_cell){hungry ? 1 : 0, step};
    if (wsub(wadd(552, rabbit_top), wadd(544, 56)) < gap) return (reference_cell){2, step};
    int repeats = (dog_x == last_x && dog_y == last_y && rabbit_top == last_top) ||
                  (step >= 2 && dog_x == before_x && dog_y == before_y && rabbit_top == before_top);
    before_x = last_x, before_y = last_y, before_top = last_top;
    last_x = dog_x, last_y = dog_y, last_top = rabbit_top;
    if (repeats) return (reference_cell){3, step};
  }
  return (reference_cell){3, max_steps};
}

typedef struct {
  int32_t rabbit_speed, dog_speed, step, max_steps, columns, rows;
  int hungry;
  reference_cell* cells;
  atomic_int next_row;
} job;

PLACED __attribute__((noinline)) static void* work(void* arg) {
  job* j = arg;
  for (int row; (row = atomic_fetch_add(&j->next_row, 1)) < j->rows;) {
    for (int column = 0; column < j->columns; ++column) {
      j->cells[row * j->columns + column] = chase(j->rabbit_speed, j->dog_speed, j->hungry,
                                                  column * j->step, row * j->step, j->max_steps);
    }
  }
  return NULL;
}

static void reference_map(int32_t rabbit_speed, int32_t dog_speed, int hungry, int32_t step,
                          int32_t max_steps, int threads, reference_cell* cells) {
  job j = {rabbit_speed,
           dog_speed,
           step,
           max_steps,
           (FIELD_WIDTH + step - 1) / step,
           (FIELD_HEIGHT + step - 1) / step,
           hungry,
           cells,
           0};
  pthread_t* pool = malloc(sizeof(pthread_t) * (size_t)threads);
  int started = 1;
  while (started < threads && pthread_create(&pool[started], NULL, work, &j) == 0) ++started;
  work(&j);
  for (int t = 1; t < started; ++t) pthread_join(pool[t], NULL);
  free(pool);
}

int main(int argc, char** argv) {
  if (argc < 5 || argc > 6) {
    fprintf(stderr, "usage: %s RABBIT_SPEED DOG_SPEED HUNGRY(0|1) THREADS [STEP]\n", argv[0]);
    return 2;
  }
  const int32_t rabbit_speed = atoi(argv[1]), dog_speed = atoi(argv[2]);
  const int hungry = atoi(argv[3]) != 0, threads = atoi(argv[4]) > 0 ? atoi(argv[4]) : 1;
  const int32_t step = argc == 6 && atoi(argv[5]) > 0 ? atoi(argv[5]) : 1;
  const size_t count =
      (size_t)((FIELD_WIDTH + step - 1) / step) * (size_t)((FIELD_HEIGHT + step - 1) / step);
  reference_cell* cells = malloc(sizeof *cells * count);
  if (cells == NULL) return 1;
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  reference_map(rabbit_speed, dog_speed, hungry, step, 100000, threads, cells);
  clock_gettime(CLOCK_MONOTONIC, &end);
  long long counts[4] = {0, 0, 0, 0}, steps = 0;
  for (size_t i = 0; i < count; ++i) {
    ++counts[cells[i].outcome];
    steps += cells[i].steps;
  }
  printf("map: %zu chases, %lld steps in %.3f s: tagged=%lld caught=%lld safe=%lld never=%lld\n",
         count, steps,
         (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9,
         counts[0], counts[1], counts[2], counts[3]);
  free(cells);
  return 0;
}
