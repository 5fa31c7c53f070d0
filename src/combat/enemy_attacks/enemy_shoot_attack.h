#pragma once

#include "combat/enemy_attacks/enemy_attack.h"

namespace engine {
class Line;
}

namespace talvor {

class EnemyBullet;

/// Volleys of projectiles in a fan, each after a warning that may show the fan as lines on the ground.
class EnemyShootAttack : public EnemyAttack {
public:
    void Init(const std::string& path, float h, float d) override;
    void Fire(int64_t dam, float waitTime) override;
    void Stop() override;

    Asset<Template> bulletPrefab;
    int size = 5;
    float angleSpace = 10;
    bool angleByWord = false;  ///< Aims along the world's forward axis rather than its own.
    float distance = 1, addHeight = 0;
    float buildTimer = 0.1f;  ///< Seconds between projectiles as they are laid out; 0 lays out all at once.
    float disSpace = 0.5f;    ///< Their sideways spacing when they come one by one.
    float shotTimer = 0;      ///< Seconds between launches; 0 launches all at once.
    /// The warning before each volley. The first lasts as long as `Fire` is told, unless it is the only one and 0.
    std::vector<float> timers{0};
    bool _Line = false;
    float lineWidth = 0.15f;
    Ref<Line> LinePrefab;
    bool waitLong = false;   ///< The projectile gives its own warning, so the weapon gives none.
    bool minusTime = false;  ///< Waits half a second less.
    Ref<Object> gather;      ///< Optional; shows between the end of a warning and its volley.
    FIELDS(bulletPrefab, size, angleSpace, angleByWord, distance, addHeight, buildTimer, disSpace, shotTimer, timers,
           _Line, lineWidth, LinePrefab, waitLong, minusTime, gather);

private:
    void OnCreate() override { Throws(bulletPrefab); }
    /// From the middle of the fan, in places.
    float Offset(int index) const { return float(index) - float(size - 1) / 2; }
    void DrawLines();
    void ClearLines();
    Routine Warn();
    Routine Volley();

    int64_t attack = 0;
    float waitTmer = 0;
    std::vector<Ref<Line>> lines_;
    std::vector<Ref<EnemyBullet>> laidOut_;  ///< Not launched yet.
};

}  // namespace talvor
