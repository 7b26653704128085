/*
 * Both paths return exactly kLinhasInstrucao lines, padded with empty strings, and drop whatever
 * lies past the eighth sentence or list entry.
 */
#include "src/printing/LinhasInstrucao.h"

namespace korva::impressao {

QStringList LinhasInstrucaoBoleto(bool temObservacao, const QString& observacaoSubstituida, const QStringList& instrucoes)
{
    QStringList linhas;
    if (temObservacao && !observacaoSubstituida.trimmed().isEmpty()) {
        QString resto = observacaoSubstituida;
        resto.remove(u'\r');
        resto.remove(u'\n');
        for (int i = 0; i < kLinhasInstrucao; ++i) {
            const qsizetype ponto = resto.indexOf(u'.');
            if (ponto < 0) {
                linhas << QString();
                continue;
            }
            // Trimming comes before the cut, so blanks after a period use up none of the 70
            // characters: "A. B." gives "A.", "B." and six empty lines.
            linhas << resto.left(ponto + 1).trimmed().left(kLarguraLinhaInstrucao);
            resto.remove(0, ponto + 1);
        }
        return linhas;
    }
    for (int i = 0; i < kLinhasInstrucao; ++i)
        linhas << (i < instrucoes.size() ? instrucoes[i].left(kLarguraLinhaInstrucao) : QString());
    return linhas;
}

}  // namespace korva::impressao
