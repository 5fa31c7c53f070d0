#pragma once

#include "engine/core/enum.h"

namespace talvor {

// clang-format off
/// The event codes of `UploadTool`.
ENGINE_ENUM(UploadType,
    video_start = 0, video_success, skill_item_show, skill_item_choose, gq_join, gq_death, gq_success, lv_up_,
    gq_unlock_, video_gift_key_1_s,
    video_gift_key_1_c = 10, video_gift_key_2_s, video_gift_key_2_c, video_gift_coin_s, video_gift_coin_c,
    video_gift_sj_s, video_gift_sj_c, video_gift_sp_s, video_gift_sp_c, video_box_1_s,
    video_box_2_s = 20, video_zb_c, video_shop_coin_c, video_boss_box_s, video_boss_box_c, video_enemy_box_s,
    video_enemy_box_c, video_shop_exp_c, video_gift_exp_s, video_gift_exp_c,
    video_lv_s_ = 30, video_gq_s_, death_lv_, death_gq_, video_Revive_s, video_Revive_c, video_double_exp_c,
    unlock_gq_, n_video_, a_video_,
    video_click = 40, video_unlock_gq_, skill_release_, video_imp);
// clang-format on

}  // namespace talvor
