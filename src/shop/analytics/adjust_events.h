#pragma once

#include "engine/core/enum.h"

namespace talvor {

// clang-format off
/// The attribution events. Each is sent under its member name without the leading underscore. Of the three steps of
/// a video offer, `_1_` is shown, `_2_` pressed and `_3_` requested.
ENGINE_ENUM(AdJustEventEnum,
    _2_pack_pay_diamond_200 = 0, _2_pack_pay_diamond_1200, _2_pack_pay_diamond_3000, _2_pack_pay_diamond_8000,
    _2_pack_pay_diamond_18000, _2_pack_pay_diamond_60000,
    _2_pack_pay_gold_100000 = 6, _2_pack_pay_gold_1000000, _2_pack_pay_exp_20, _2_pack_pay_exp_50, _2_pack_pay_vip,
    _1_shop_video_gold = 11, _2_shop_video_gold, _3_shop_video_gold, _1_shop_free_video_exp, _2_shop_free_video_exp,
    _3_shop_free_video_exp, _1_free_video_gold, _2_free_video_gold, _3_free_video_gold, _1_free_video_exp,
    _2_free_video_exp, _3_free_video_exp, _1_free_video_diamond, _2_free_video_diamond, _3_free_video_diamond,
    _1_return_video_life, _2_return_video_life, _3_return_video_life, _1_box_video_reward, _2_box_video_reward,
    _3_box_video_reward, _1_box_boss_video_reward, _2_box_boss_video_reward, _3_box_boss_video_reward,
    _1_power_video_reward, _2_power_video_reward, _3_power_video_reward,
    _1_watch1_video_act = 38, _1_watch3_video_act, _1_watch5_video_act, _1_watch10_video_act, _1_watch20_video_act,
    _1_watch30_video_act, _1_watch50_video_act,
    _2_power_gold_reward = 45, _2_power_diamond_10_reward, _2_power_diamond_50_reward, _2_power_diamond_300_reward,
    _2_pay_gold_1k = 49, _2_pay_gold_10k, _2_pay_gold_100k, _2_pay_gold_1m, _2_pay_gold_10m, _2_pay_gold_100m,
    _2_pay_diamond_10 = 55, _2_pay_diamond_100, _2_pay_diamond_300, _2_pay_diamond_500, _2_pay_diamond_1000,
    _2_pay_stone_10 = 60, _2_pay_stone_100, _2_pay_stone_300, _2_pay_stone_500, _2_pay_stone_1000,
    _1_start_game_at2day_act = 65, _1_start_game_at7day_act, _1_start_game_at14day_act, _1_start_game_at30day_act,
    _1_24h_playing30min_act = 69, _1_24h_playing45min_act, _1_24h_playing60min_act, _1_24h_playing75min_act,
    _1_24h_playing90min_act,
    _1_48h_playing30min_act = 74, _1_48h_playing60min_act, _1_48h_playing90min_act, _1_48h_playing120min_act,
    _1_48h_playing150min_act,
    _1_playing30min_act = 79, _1_playing40min_act, _1_playing60min_act, _1_playing70min_act, _1_playing90min_act,
    _1_mission_lv1_act = 84, _1_mission_lv2_act, _1_mission_lv3_act, _1_mission_lv4_act, _1_mission_lv5_act,
    _1_mission_lv6_act, _1_mission_lv7_act, _1_mission_lv8_act, _1_mission_lv9_act, _1_mission_lv10_act,
    _1_mission_lv11_act, _1_mission_lv12_act, _1_mission_lv13_act, _1_mission_lv14_act, _1_mission_lv15_act,
    _1_mission_lv16_act, _1_mission_lv17_act, _1_mission_lv18_act, _1_mission_lv19_act, _1_mission_lv20_act,
    _1_mission_lv21_act, _1_mission_lv22_act, _1_mission_lv23_act, _1_mission_lv24_act, _1_mission_lv25_act,
    _1_mission_lv26_act, _1_mission_lv27_act, _1_mission_lv28_act, _1_mission_lv29_act, _1_mission_lv30_act,
    _1_mission_lv31_act, _1_mission_lv32_act, _1_mission_lv33_act, _1_mission_lv34_act, _1_mission_lv35_act,
    _1_mission_lv36_act, _1_mission_lv37_act, _1_mission_lv38_act, _1_mission_lv39_act, _1_mission_lv40_act,
    _1_mission_lv41_act, _1_mission_lv42_act, _1_mission_lv43_act, _1_mission_lv44_act, _1_mission_lv45_act,
    _1_mission_lv46_act, _1_mission_lv47_act, _1_mission_lv48_act, _1_mission_lv49_act, _1_mission_lv50_act,
    _1_mission_lv51_act, _1_mission_lv52_act, _1_mission_lv53_act, _1_mission_lv54_act, _1_mission_lv55_act,
    _1_mission_lv56_act, _1_mission_lv57_act, _1_mission_lv58_act, _1_mission_lv59_act, _1_mission_lv60_act,
    _1_mission_lv61_act, _1_mission_lv62_act, _1_mission_lv63_act, _1_mission_lv64_act, _1_mission_lv65_act,
    _1_mission_lv66_act, _1_mission_lv67_act, _1_mission_lv68_act, _1_mission_lv69_act, _1_mission_lv70_act,
    _1_mission_lv71_act, _1_mission_lv72_act, _1_mission_lv73_act, _1_mission_lv74_act, _1_mission_lv75_act,
    _1_mission_lv76_act, _1_mission_lv77_act, _1_mission_lv78_act, _1_mission_lv79_act, _1_mission_lv80_act,
    _1_mission_lv81_act, _1_mission_lv82_act, _1_mission_lv83_act, _1_mission_lv84_act, _1_mission_lv85_act,
    _1_mission_lv86_act, _1_mission_lv87_act, _1_mission_lv88_act, _1_mission_lv89_act, _1_mission_lv90_act,
    _1_mission_lv91_act, _1_mission_lv92_act, _1_mission_lv93_act, _1_mission_lv94_act, _1_mission_lv95_act,
    _1_mission_lv96_act, _1_mission_lv97_act, _1_mission_lv98_act, _1_mission_lv99_act, _1_mission_lv100_act,
    _1_star_game_act = 184, _1_star_talent_act, _1_star_skill_lv1_act,
    _1_star_lv1_act = 187, _1_star_lv2_act, _1_star_lv3_act, _1_star_lv4_act, _1_star_lv5_act, _1_star_lv6_act,
    _1_star_lv7_act, _1_star_lv8_act, _1_star_lv9_act, _1_star_lv10_act, _1_star_lv11_act, _1_star_lv12_act,
    _1_star_lv13_act, _1_star_lv14_act, _1_star_lv15_act, _1_star_lv16_act, _1_star_lv17_act, _1_star_lv18_act,
    _1_star_lv19_act, _1_star_lv20_act, _1_star_lv21_act, _1_star_lv22_act, _1_star_lv23_act, _1_star_lv24_act,
    _1_star_lv25_act, _1_star_lv26_act, _1_star_lv27_act, _1_star_lv28_act, _1_star_lv29_act, _1_star_lv30_act,
    _1_star_lv31_act, _1_star_lv32_act, _1_star_lv33_act, _1_star_lv34_act, _1_star_lv35_act, _1_star_lv36_act,
    _1_star_lv37_act, _1_star_lv38_act, _1_star_lv39_act, _1_star_lv40_act, _1_star_lv41_act, _1_star_lv42_act,
    _1_star_lv43_act, _1_star_lv44_act, _1_star_lv45_act, _1_star_lv46_act, _1_star_lv47_act, _1_star_lv48_act,
    _1_star_lv49_act, _1_star_lv50_act,
    _2_pack_pay_newsupport = 237, _2_pack_pay_monthvip, _2_pack_pay_3monthvip, _2_pack_pay_yearvip, _2_pack_pay_epic,
    _2_pack_pay_legendary, _2_pack_pay_sacred, _2_pack_pay_fragment,
    _1_pay_video_1 = 245, _1_pay_video_2, _1_pay_video_3, _1_pay_video_4, _1_pay_video_5,
    end = 250);
// clang-format on

}  // namespace talvor
