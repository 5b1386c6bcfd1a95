/*
 * Writes the current level into a text during Awake and switches off the parent object when the
 * level ends, whatever the outcome.
 */
#include "game/ui/ULevelNumber.h"

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

void ULevelNumber::Awake() {
    txt = GetComponent<engine::Text>();
    _GameManager::stageManager()->OnLevelEndEvent.AddListener(this, &ULevelNumber::OnLevelEnd);
    // The counter starts from zero, so a value of 0 reads "1".
    txt->text = std::to_string(_GameManager::currentLevel + 1);
}

void ULevelNumber::OnLevelEnd(bool) { transform()->parent()->gameObject()->SetActive(false); }

void ULevelNumber::Describe(engine::TypeBuilder<ULevelNumber>& type) { type.Base<engine::Behaviour>(); }
