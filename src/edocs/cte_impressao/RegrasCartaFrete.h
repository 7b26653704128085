#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The window-free rules of the freight letters of a CT-e selection: which
// CT-e print (first time or again), the reprint question and its answers,
// and the texts the letter carries depending on its CIOT registration.
namespace korva::edoc::cte_impressao {

// One selected CT-e as the letter printing reads it.
struct CTeParaCartaFrete {
    qint64 idCte = 0;
    qint64 numero = 0;
    QString situacao;
    int formaEmissao = 1;
    bool impressa = false;  // its letter has an emission record
};

// Where the selection goes: key 6 (never printed) or key 5 (printed before),
// with one warning per skipped CT-e.
struct DestinoCartasFrete {
    QList<qint64> primeiraImpressao;
    QList<qint64> reimpressao;
    QStringList avisos;
};

// A normal-emission CT-e that is not authorised is skipped; a contingency
// one (FS-DA) still gets its letter.
DestinoCartasFrete SeparaCTeCartaFrete(const QList<CTeParaCartaFrete>& selecao);

// "12, 7" of the letters printed before, in their order.
QString ListaNumerosCartas(const QList<qint64>& numeros);
QString PerguntaReimpressao(const QList<qint64>& numeros);
inline const QString kTituloReimpressao = QStringLiteral("Reimpressão de Carta frete");
inline const QString kCaixaModoRascunho = QStringLiteral("Modo Rascunho.");

// What a reprint does.
struct DecisaoReimpressao {
    bool imprime = false;
    bool semValor = false;         // the three "Sem Valor" labels shown
    bool registraEmissoes = false; // a real second copy: one emission per letter
};
// No permission: marked at once, nothing asked. Otherwise the answer decides;
// "Modo Rascunho." ticked gives a marked copy that records nothing.
DecisaoReimpressao DecideSemPermissao();
DecisaoReimpressao DecideResposta(bool sim, bool modoRascunho);

// The texts of the three copies and the title labels.
struct TextosCartaFrete {
    QStringList memo1, memo2, memo3;
    QString titulo;     // pplblcontrato
    QString label278;
};
TextosCartaFrete TextosPorCIOT(const QString& registroCiot);

// Visibility of the emitter's header items: nullopt-like "design" when the
// carrier has no header-removal parameter.
enum class CabecalhoCartaFrete { ComoDesenhado, Visivel, Oculto };
CabecalhoCartaFrete VisibilidadeCabecalho(bool retiraCabecalho, const QString& registroCiot);
// The title label is hidden whenever the header rule applies.
bool TituloVisivel(bool retiraCabecalho);

}  // namespace korva::edoc::cte_impressao
