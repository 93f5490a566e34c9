/*
 * Turns a world into the database files, either in memory (BuildDatabase) or in a folder
 * (WriteDatabase). Both plan the world first and build the other eleven files whole. They differ
 * in CHART.IDX: the first appends its pieces to the image, the second writes each piece to disk as
 * it comes, so the whole file is never held in memory. The layout is filled from the plan and the
 * person files, without reading any file back.
 */
#include "dbwriter/database_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "dbwriter/file_builders.h"
#include "dbwriter/world_plan.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

namespace {

// Builds every file but CHART.IDX into the image and fills the layout.
DatabaseImage BuildAllButChartIdx(const World& world, const WorldPlan& plan) {
  DatabaseImage image;
  DatabaseLayout& layout = image.layout;
  image.files["CHART.MAP"] = BuildChartMap(world, plan);
  image.files["HORSE.IDX"] = BuildHorseIdx(world, plan);
  image.files["HORSE.MAP"] = BuildHorseMap(world, plan);
  PersonFiles trainers = BuildPersonFiles(world.trainers, plan.trainers);
  PersonFiles jockeys = BuildPersonFiles(world.jockeys, plan.jockeys);
  image.files["trainer.IDX"] = std::move(trainers.idx);
  image.files["trainer.MAP"] = std::move(trainers.map);
  image.files["Barn.MAP"] = std::move(trainers.listMap);
  image.files["Barn.IDX"] = std::move(trainers.listIdx);
  image.files["jockey.IDX"] = std::move(jockeys.idx);
  image.files["jockey.MAP"] = std::move(jockeys.map);
  image.files["Jock.MAP"] = std::move(jockeys.listMap);
  image.files["Jock.IDX"] = std::move(jockeys.listIdx);

  layout.raceHeaderRecord = plan.raceHeaderRecord;
  // Inverts raceOrder, which gives the race at each place, into the place of each race. With
  // raceOrder {2, 0, 1}, race 2 gets record 1, race 0 record 2 and race 1 record 3; record 0 holds
  // the counts.
  layout.raceMapRecord.assign(world.races.size(), 0);
  for (std::size_t n = 0; n < plan.raceOrder.size(); ++n) {
    layout.raceMapRecord[plan.raceOrder[n]] = static_cast<std::uint32_t>(n + 1);
  }
  layout.horseRecord.assign(world.horses.size(), 0);
  for (std::size_t n = 0; n < plan.horseOrder.size(); ++n) {
    layout.horseRecord[plan.horseOrder[n]] = static_cast<std::uint32_t>(n + 1);
  }
  layout.horseLastRace = plan.horseLastRace;
  layout.trainerRecord = std::move(trainers.record);
  layout.jockeyRecord = std::move(jockeys.record);
  layout.trainerListStart = std::move(trainers.listStart);
  layout.jockeyListStart = std::move(jockeys.listStart);
  layout.chartMainCount = plan.chartMainCount;
  layout.chartAddedCount = plan.chartAddedCount;
  layout.horseMainCount = plan.horseMainCount;
  layout.horseAddedCount = plan.horseAddedCount;
  layout.trainerMainCount = plan.trainers.mainCount;
  layout.trainerAddedCount = plan.trainers.addedCount;
  layout.jockeyMainCount = plan.jockeys.mainCount;
  layout.jockeyAddedCount = plan.jockeys.addedCount;
  return image;
}

// Closes CHART.IDX when an exception leaves WriteDatabase early; the normal path closes it by hand
// to see the result.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

DatabaseImage BuildDatabase(const World& world, const WriteOptions& options) {
  const WorldPlan plan = PlanWorld(world, options);
  DatabaseImage image = BuildAllButChartIdx(world, plan);
  Bytes& idx = image.files["CHART.IDX"];
  // 32 is the size of one CHART.IDX record; reserving the planned total spares regrowing the
  // vector as the pieces are appended.
  idx.reserve(plan.chartIdxRecords * 32);
  BuildChartIdx(world, plan,
                [&](const Bytes& piece) { idx.insert(idx.end(), piece.begin(), piece.end()); });
  return image;
}

DatabaseLayout WriteDatabase(const World& world, const std::string& folder,
                             const WriteOptions& options, const FileWrittenHook& afterFile) {
  const WorldPlan plan = PlanWorld(world, options);
  DatabaseImage image = BuildAllButChartIdx(world, plan);
  // Creates the folder; CHART.IDX is not in the image yet.
  WriteDatabaseFiles(image, folder, afterFile);

  // This has to follow WriteDatabaseFiles, which makes the folder but also removes a CHART.IDX
  // found there, since the image has none.
  const std::filesystem::path path = std::filesystem::path(folder) / "CHART.IDX";
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw WriterError(path.string() + ": " + std::strerror(errno));
  bool ok = true;
  BuildChartIdx(world, plan, [&](const Bytes& piece) {
    // After a short write the remaining pieces are still built but no longer written, and ok stays
    // false.
    if (ok && std::fwrite(piece.data(), 1, piece.size(), file.get()) != piece.size()) ok = false;
  });
  const int savedErrno = errno;
  if (!ok) throw WriterError(path.string() + ": " + std::strerror(savedErrno));
  // release() gives up ownership first, so the FileCloser cannot close the file a second time.
  if (std::fclose(file.release()) != 0) {
    throw WriterError(path.string() + ": " + std::strerror(errno));
  }
  if (afterFile) afterFile("CHART.IDX");
  // A member is not moved implicitly on return, so without std::move the layout's vectors would be
  // copied.
  return std::move(image.layout);
}

}  // namespace hoofline::dbwriter
