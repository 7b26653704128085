#pragma once

#include "platform/db/DataSet.h"

#include <QString>

#include <functional>
#include <memory>

namespace korva::integracoes {
class IXRD;
}

// The check of a typed NF-e access key at the tax authority: the key is
// looked up in the XML storage service and, when it is not there, the
// company's received documents are synchronised through the e-document
// manager first. The result decides whether the header may be saved.
namespace korva::nota_entrada {

// What the panel beside the key shows. Each Exibe is one repaint.
struct EstadoPainelSefaz {
    enum class Cor { Texto, Preta, Vermelha, Azul, Fundo };
    QString texto;
    Cor cor = Cor::Texto;
    bool rotuloVisivel = false;
    bool iconeOk = false;
    bool iconeErro = false;
};

class PainelSefaz {
public:
    virtual ~PainelSefaz() = default;
    virtual void Exibe(const EstadoPainelSefaz& Estado) = 0;
    virtual void MostraPainel(bool Visivel) = 0;
    virtual bool PainelVisivel() const = 0;
    virtual void HabilitaBotoes(bool Habilitados) = 0;
    virtual void CursorEspera(bool Espera) = 0;
    // A request to the manager or the storage runs: the consult and
    // synchronise buttons are off until the outermost one ends, then as they were.
    virtual void Ocupado(bool) {}
};

// The panel's timer (6000 ms) that clears the result text.
class TemporizadorSefaz {
public:
    virtual ~TemporizadorSefaz() = default;
    virtual void Inicia() = 0;
    virtual void Para() = 0;
    virtual bool Ativo() const = 0;
};

inline constexpr int kIntervaloTemporizadorSefazMs = 6000;
inline const QString kNaoLocalizada = QStringLiteral("NÃO LOCALIZADA");

class ConsultaChaveSefaz {
public:
    // ErroChave is the detail's field that the header save reads.
    ConsultaChaveSefaz(platform::db::DataSet& Cabecalho, PainelSefaz& Painel, TemporizadorSefaz& Temporizador,
                       QString& ErroChave);

    // The form is shown: every field back to its start.
    void AoExibir(bool NotaNova);
    // Whether the panel shows (and its timer runs).
    void HabilitaConsultaSefaz(bool ChaveHabilitada);
    bool ConsultaChaveAcessoAtiva() const;
    // Exit of the key edit.
    void SaiDaChave(bool ChaveHabilitada);

    void SBConsultaSEFAZClick();   // synchronise, then look up
    void SBSinconizaSEFAZClick();  // look up, synchronise when not found
    void TimerSefazTimer();

    void sincronizaSefaz();
    void consultaSituacaoSefaz();

    // The older register: no guard for imported invoices, a key that is not
    // 44 digits never reaches the storage's condition, and settings missing
    // for the manager leave the key "NÃO LOCALIZADA" (the save refuses it).
    bool TelaAntiga = false;
    // The storage service's SOAP address; empty: the installation's setting.
    QString EnderecoArmazenamento;
    // Limit of the manager's synchronisation request.
    int TempoLimiteGerenciadorMs = 120000;
    // The 300 ms pauses between texts (platform::Clock::Sleep: a pinned
    // clock in tests moves on instead of waiting).
    std::function<void(int ms)> Pausa;

    QString ServerURL;
    QString v_ChaveAcessoNfe;
    int SincronizaTecnoSpeed = 0;

private:
    struct ParametrosEDoc {
        QString host, porta, grupo, usuario, senha, delimitador, cnpj;
    };
    ParametrosEDoc conectaEDoc();
    void Mostra(const QString& Texto, EstadoPainelSefaz::Cor Cor);
    void LimpaEPausa();
    QString Chave() const;

    platform::db::DataSet& cabecalho_;
    PainelSefaz& painel_;
    TemporizadorSefaz& temporizador_;
    QString& erroChave_;
    EstadoPainelSefaz estado_;
    QByteArray cookie_;
    bool notaNova_ = false;
};

// The date range of the lookup: issue date to entry date, or the 15 days
// before the entry date when either is missing; "dd/mm/yyyy".
std::pair<QString, QString> PeriodoConsultaSefaz(const QDate& Emissao, const QDate& Entrada);
// The storage service's condition for one key, quotes doubled.
QString CondicaoChave(const QString& Chave);
// An NF-e access key as stored: 44 digits and nothing else.
bool ChaveDe44Digitos(const QString& Chave);
// The manager's cookie: each value URL-encoded, so that a password holding
// "&" or ";" cannot split it. The password travels only in it.
QByteArray CookieGerenciador(const QString& Cnpj, const QString& Grupo, const QString& Usuario, const QString& Senha);

}  // namespace korva::nota_entrada
