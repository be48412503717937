# Prints the table of docs/PERFORMANCE.md from the results of one run of the benchmark programs:
#   cmake -DRESULTS=<folder of BenchName.json files> -P Table.cmake
# Each row compares the median time of a figure with that of its peer or floor, measured in the
# same program, and says what the ratio must be.

cmake_minimum_required(VERSION 3.25)

# figure | peer or floor (-: a figure with a target of its own) | target (-: shown for comparison only)
set(rows
  "FloatTweens/1000|HandLoopFloats/1000|-"
  "FloatTweens/10000|HandLoopFloats/10000|at most 3"
  "FloatTweens/1000|PeerFloatTweens/1000|-"
  "FloatTweens/10000|PeerFloatTweens/10000|at most 0.5"
  "MoveTweens/10000|HandLoopMoves/10000|at most 2"
  "InvokeEvent/1|InvokePlainCalls/1|at most 1.1"
  "InvokeEvent/10|InvokePlainCalls/10|at most 1.1"
  "InvokeEvent/1000|InvokePlainCalls/1000|at most 1.1"
  "InvokeEvent/1|InvokePeerSignal/1|-"
  "InvokeEvent/10|InvokePeerSignal/10|-"
  "InvokeEvent/1000|InvokePeerSignal/1000|-"
  "SubscribeEvent/100|SubscribePeerSignal/100|-"
  "SubscribeEvent/1000|SubscribePeerSignal/1000|-"
  "SubscribeEvent/10000|SubscribePeerSignal/10000|at most 1"
  "SubscribeEvent/10000|SubscribePlainCalls/10000|-"
  "WorldFrameWithPerFrameHooks/100|BareLoopOfTheSameVirtualCalls/100|at most 1.5"
  "WorldFrameWithPerFrameHooks/1000|BareLoopOfTheSameVirtualCalls/1000|at most 1.5"
  "WorldFrameWithPerFrameHooks/10000|BareLoopOfTheSameVirtualCalls/10000|at most 1.5"
  "LoadDefaultLevel|BareOrderedParseOfTheDefaultLevel|at most 1.5"
  "PositionAtDepth/3|PositionAtDepth/1|-"
  "PositionAtDepth/6|PositionAtDepth/1|-"
  "PositionAtDepth/12|PositionAtDepth/1|at most 1.5"
  "PositionAtDepthAfterTheTopMoved/12|PositionAtDepthAfterTheTopMoved/1|-"
  "StaticBoxColliderWorldShape|BoxShapeFromAPlacementAtHand|at most 1.5"
  "GetComponentOfEight|DynamicCastWalkOfEight|figure at most 2 ns"
  "WorldPopupSetPosition/6|WorldPopupSetPosition/1|at most 1.5"
  "FullStationFrame|-|figure at most 4 us"
  "FreshSaveFrame|-|figure at most 4 us"
  "FullStationFrameBesideTenThousandStaticColliders|FullStationFrame|at most 1.1"
  "LoadDefaultLevelAndFirstFrame|-|figure at most 20 ms"
  "StressStationFrame/3|-|-"
  "StressStationFrame/10|-|-"
  "StressStationFrame/30|-|-"
  "StressStationFrame/100|-|-"
  "StressStationFrame/100|StressStationFrame/10|-"
  "LoadStressLevelAndFirstFrame/10|-|-"
  "LoadStressLevelAndFirstFrame/30|-|-"
  "LoadStressLevelAndFirstFrame/100|-|-"
  "SubmitFreshStation/manual_time|-|figure at most 0.5 ms"
  "SubmitFullStation/manual_time|-|figure at most 0.5 ms"
  "DrawnFrameFreshStation/manual_time|-|-"
  "DrawnFrameFullStation/manual_time|-|-")

# Median CPU time (in the unit the benchmark reports) of every benchmark in every result file: the
# programs run one thread each, and on a machine shared with other builds the wall clock counts the
# turns the scheduler gives others as well.
file(GLOB result_files ${RESULTS}/*.json)
foreach(result_file ${result_files})
  file(READ ${result_file} json)
  # The library writes the spread of a counter that never changes as NaN, which JSON lacks.
  string(REGEX REPLACE ": -?(NaN|nan|inf|Infinity)" ": null" json "${json}")
  string(JSON count LENGTH "${json}" benchmarks)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON aggregate ERROR_VARIABLE missing GET "${json}" benchmarks ${i} aggregate_name)
    if(NOT aggregate STREQUAL "median")
      continue()
    endif()
    string(JSON name GET "${json}" benchmarks ${i} run_name)
    string(JSON time GET "${json}" benchmarks ${i} cpu_time)
    string(JSON unit GET "${json}" benchmarks ${i} time_unit)
    string(MAKE_C_IDENTIFIER "${name}" key)
    set(time_${key} ${time})
    set(unit_${key} ${unit})
  endforeach()
endforeach()

# Three significant figures (the machine is never quiet enough for more), and the ratio: CMake's own
# arithmetic has integers only.
function(format_with_awk program out)
  execute_process(COMMAND awk "BEGIN { ${program} }" OUTPUT_VARIABLE text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

message("| Figure | Median | Peer or floor | Median | Ratio | Target |")
message("|---|---:|---|---:|---:|---|")
foreach(row ${rows})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 figure)
  list(GET fields 1 peer)
  list(GET fields 2 target)
  if(target STREQUAL "-")
    set(target "")
  endif()
  string(MAKE_C_IDENTIFIER "${figure}" figure_key)
  if(peer STREQUAL "-")
    if(NOT DEFINED time_${figure_key})
      message("| ${figure} | | | | not measured | ${target} |")
    else()
      format_with_awk("v = ${time_${figure_key}}; printf (v >= 100 ? \"%.0f\" : \"%.3g\"), v" figure_time)
      message("| ${figure} | ${figure_time} ${unit_${figure_key}} | | | | ${target} |")
    endif()
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${peer}" peer_key)
  if(NOT DEFINED time_${figure_key} OR NOT DEFINED time_${peer_key})
    message("| ${figure} | | ${peer} | | not measured | ${target} |")
    continue()
  endif()
  format_with_awk("v = ${time_${figure_key}}; printf (v >= 100 ? \"%.0f\" : \"%.3g\"), v" figure_time)
  format_with_awk("v = ${time_${peer_key}}; printf (v >= 100 ? \"%.0f\" : \"%.3g\"), v" peer_time)
  format_with_awk("printf \"%.2f\", ${time_${figure_key}} / ${time_${peer_key}}" ratio)
  message("| ${figure} | ${figure_time} ${unit_${figure_key}} | ${peer} | ${peer_time} ${unit_${peer_key}} | ${ratio} | ${target} |")
endforeach()
