#include "OutcomeMap.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace corvane {

TMapCell ChaseFromStart(const TChaseSettings& s, TPoint dogAt, int32_t maxSteps) {
  TChaseField f = DesignedField(dogAt);
  BeginChase(f);
  // The state is what the next step reads: the dog's centre and the rabbit's top.
  TPoint dog1 = f.DogCentre;
  int32_t top1 = f.Rabbit.Top;
  TPoint dog2{};
  int32_t top2 = 0;
  for (int32_t step = 1; step <= maxSteps; ++step) {
    const TChaseStepResult r = ChaseStep(f, s.RabbitSpeed, s.DogSpeed);
    if (CatchTest(r.Distance, s.Hungry, s.RabbitSpeed, s.DogSpeed, f.Dog.Width, f.Rabbit.Width)) {
      return {s.Hungry ? TMapOutcome::Caught : TMapOutcome::Tagged, step};
    }
    if (SafeTest(f.Rabbit, f.Hole, r.HeightGap)) return {TMapOutcome::Safe, step};
    const bool backToLast = f.DogCentre == dog1 && f.Rabbit.Top == top1;
    const bool backToOneBefore = step >= 2 && f.DogCentre == dog2 && f.Rabbit.Top == top2;
    if (backToLast || backToOneBefore) return {TMapOutcome::NeverEnds, step};
    dog2 = dog1;
    top2 = top1;
    dog1 = f.DogCentre;
    top1 = f.Rabbit.Top;
  }
  return {TMapOutcome::NeverEnds, maxSteps};
}

TOutcomeMap ComputeOutcomeMap(const TChaseSettings& settings, int32_t width, int32_t height,
                              int32_t step, int32_t maxSteps, unsigned threads,
                              const std::function<void(int64_t, int64_t)>& progress) {
  TOutcomeMap map;
  map.Width = width;
  map.Height = height;
  map.Step = std::max(step, 1);
  map.Columns = (width + map.Step - 1) / map.Step;
  map.Rows = (height + map.Step - 1) / map.Step;
  map.Cells.resize(static_cast<size_t>(map.Columns) * map.Rows);
  const int64_t total = static_cast<int64_t>(map.Cells.size());
  // Rows are handed out one at a time, so threads that draw quick rows take more of them.
  std::atomic<int32_t> nextRow{0};
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> steps{0};
  const auto work = [&](bool reports) {
    int64_t mine = 0;
    for (int32_t row; (row = nextRow.fetch_add(1)) < map.Rows;) {
      for (int32_t column = 0; column < map.Columns; ++column) {
        TMapCell& cell = map.Cells[static_cast<size_t>(row) * map.Columns + column];
        cell = ChaseFromStart(settings, {column * map.Step, row * map.Step}, maxSteps);
        mine += cell.Steps;
      }
      const int64_t now = done.fetch_add(map.Columns) + map.Columns;
      if (reports && progress) progress(now, total);
    }
    steps.fetch_add(mine);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::max(threads, 1u); ++t) pool.emplace_back(work, false);
  work(true);
  for (std::thread& t : pool) t.join();
  map.ChaseSteps = steps.load();
  return map;
}

}  // namespace corvane
