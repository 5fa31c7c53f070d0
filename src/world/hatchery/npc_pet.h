#pragma once

#include "core/prelude.h"
#include "core/text/language_key.h"
#include "world/hatchery/spwan_pet.h"

namespace engine {
class Rect;
}

namespace talvor {

class EggModel;

/// The hatchery at home: three nests, in each of which an egg hatches in an hour of the wall clock, whether or not the
/// game runs. The hero opens its panel by walking into its keeper.
class NPCPet : public Behaviour {
public:
    static constexpr int kNests = 3;

    /// So many eggs were put in.
    static inline Event<int> OnSpwan;
    RUN_STATICS(OnSpwan);

    bool CanAddEgg() const;
    /// Takes `size` of that egg from the bag and starts one in the first free nest; nothing when there is none.
    void StartSpwan(int id, int size);
    void PutEgg(int id) { StartSpwan(id, 1); }
    /// Collects the pet of a nest, if it has hatched.
    void ReBackPet(int index);
    /// Collects every hatched pet, without reports.
    void GetEgg();
    void SaveMessage() const;

    /// The pet that an egg becomes.
    static int GetID(int id);
    Vec3 GetPos(int index) const { return points.at(index)->Position(); }
    /// Places on a widening spiral round the keeper.
    Vec3 GetPos2(int index) const;

    PetSpwaner spwanPets;
    int finishedSount = 0;  ///< Nests that had hatched at the last tick.
    Ref<Rect> nemaLabel;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnEnable() override;
    void OnDisable() override { ShowLabel(false); }
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnContactEnter(Collider& other) override;

    /// With the wall clock, which goes on while the game is suspended.
    void CatchUp();
    void ShowLabel(bool shown) const;
    /// In the language of the moment.
    void ShowName();
    void PlaceEgg(int index);
    void TakePet(int index);
    void UpdateSpwaner();

    LanguageKey nameID{};
    std::array<Ref<Object>, kNests> points;
    FIELDS(nameID, points);

    std::array<Ref<EggModel>, kNests> eggs;
};

}  // namespace talvor
