#pragma once

#include <QString>
#include <QStringList>

// The eight instruction lines stored with a boleto, at most 70 characters each.
namespace korva::impressao {

inline constexpr int kLinhasInstrucao = 8;
inline constexpr int kLarguraLinhaInstrucao = 70;

// With an observation whose replaced text is not blank: its line breaks
// removed, each line is the text up to and including the next "." (empty
// when none is left), trimmed and cut. Otherwise the first eight entries of
// the boleto's instruction list, each cut.
QStringList LinhasInstrucaoBoleto(bool temObservacao, const QString& observacaoSubstituida, const QStringList& instrucoes);

}  // namespace korva::impressao
