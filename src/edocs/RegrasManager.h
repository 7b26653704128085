#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// What the window decides from the manager's replies and the company's
// settings, without the window: status readings, emission modes, the
// contingency reasons, the printers, the certificate notice and the EPEC timer.
namespace korva::edoc {

// Emission form (codigo is the NF-e's emission type).
struct TFormaEmissao {
    short codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

// A status reply read into the labels; posicao is the mode list's new
// position (-1 leaves it).
struct StatusServico {
    QString ambiente, modo, scan, sefaz;
    int posicao = -1;
};

// NF-e reading: markers AMBIENTE=, MODOATUAL=, SCAN= (+4), NORMAL= (+4),
// "[Estatística]"; a missing marker leaves the rest as it is.
StatusServico LeStatusNFe(const QString& Retorno);
// CT-e reading: the mode word only moves the list as written ("Normal",
// "FSDA", "SVCRS", "SVCSP").
StatusServico LeStatusCTe(const QString& Retorno);

// The mode list's position for a mode the manager reports (start-up reading
// and NF-e status): NORMAL 0, FSDA/FS 1, SVCAN/SVCRS 2, EPEC 3; -1 otherwise.
int PosicaoModoManager(const QString& Modo);

// The NF-e list: "Normal", "FS-DA", the company's SVC, "EPEC".
QStringList ModosEmissaoNFe(const QString& Svc);
QStringList ModosEmissaoCTe();
TFormaEmissao FormaEmissaoNFe(int Indice, const QString& Texto);
TFormaEmissao FormaEmissaoCTe(int Posicao);
// The mode's name at the manager ("FS-DA" → "FSDA", "SVC-AN" → "SVCAN"…).
QString NomeServicoModo(const QString& Modo);

// How the mode list draws an item while FS-DA is refused: the FS-DA entry
// in grey (on white when it is the selected one), the others white on the
// highlight when selected and black otherwise.
struct CoresItemModo {
    QColor fundo, texto;
};
CoresItemModo CoresDoItemModo(int Indice, bool Selecionado, const QColor& Destaque);

// "A; ;B;" → A, B.
QStringList MotivosContingencia(const QString& Texto);

// The printers of "A;;B" and the position of the last entry equal to Atual
// (0 when none).
struct ListaImpressoras {
    QStringList nomes;
    int escolhida = 0;
};
ListaImpressoras Impressoras(const QString& Lista, const QString& Atual);

// "Atenção! " + the 43 characters from "CERTIFICADO VENCIDO EM", when there.
std::optional<QString> CertificadoVencido(const QString& Resposta);
// The notice for D days left with N days of notice; empty when none.
QString AvisoCertificado(int Dias, int DiasNotificacao);

// "Atenção! Falha de comunicação com o Manager eDoc! …[" + erro + "]".
QString TextoFalhaComunicacao(const QString& Erro);
// How the warning memo shows a text: up to 99 characters centred in bold 12
// after two empty lines, longer left-aligned in 8.
struct AvisoFormatado {
    QString texto;
    int tamanhoFonte = 8;
    bool negrito = false;
    bool centralizado = false;
};
AvisoFormatado FormataAviso(const QString& Mensagem);

// The stand-by timer: off, or on every Intervalo minutes; Intervalo 0 with
// the control on is refused (the message).
struct ControleEpec {
    bool ativo = false;
    int intervaloMs = 60000;
    QString recusa;
};
ControleEpec ControleContingenciaEpec(bool Habilitar, int AtivaControle, int IntervaloMinutos, int IntervaloAtualMs);

// The pending-EPEC alert's caption.
QString TextoDocumentosPendentes(int Quantidade);

}  // namespace korva::edoc
