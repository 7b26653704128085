#pragma once

#include <QString>

#include <optional>

// The rules of the layout register windows, apart from their controls.
namespace korva::impressao {

// A layout's description as stored: upper case, at most 40 characters.
QString DescricaoDoLayout(const QString& digitada);

// Why the designer may not open on this description (none when it may).
std::optional<QString> ErroAntesDoGerador(const QString& descricao);

}  // namespace korva::impressao
