#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

namespace platform::db {
class Query;
}

#include "src/bankfiles/remessa/ArquivoRemessa.h"

struct TEstadoRemessa;

namespace korva::remessa {

// The two forms of the shared run. A: the payment must have items, the name
// is built before the folder is tested, an existing file is asked about once.
// B: the folder is tested first and the question repeats until the chosen
// file does not exist.
enum class VarianteRemessa { A, B };

// Which items must carry a payment modality.
enum class ModalidadeExigida { Nenhum, TodosItens, SomenteTitulos };

// What the file check compares the written total with.
enum class TotalEsperado { ValorTotalDosItens, Zero };

struct OpcoesRemessa {
    VarianteRemessa Variante = VarianteRemessa::B;
    // Change tag written into the run's statements ("PRG #7326").
    QString Programa;
    // Checks the suppliers' CNPJ/CPF when the configuration asks for it.
    bool ValidaCnpjCpf = true;
    ModalidadeExigida Modalidade = ModalidadeExigida::TodosItens;
    QString MensagemModalidade = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    TotalEsperado Total = TotalEsperado::ValorTotalDosItens;
    QString Extensao = QStringLiteral(".REM");
    // Whether a chosen name that exists as well is asked for again; unset,
    // by the variant (B asks again, A writes over the file the user chose).
    std::optional<bool> PerguntaAteNomeLivre;
    // Variant A: a payment without items ends the run silently only once its
    // name is built and an existing file was asked about, not before.
    bool SemItensAposONome = false;
};

class ExecucaoRemessa;

// What a bank layout adds to the shared run.
class LeiauteRemessa {
public:
    virtual ~LeiauteRemessa() = default;
    virtual OpcoesRemessa Opcoes() const = 0;
    // The layout's own checks of the item on which Q_Arquivo stands; each
    // refusal goes through ExecucaoRemessa::Rejeita.
    virtual void ValidaItem(ExecucaoRemessa& execucao) = 0;
    // Writes every record through ExecucaoRemessa::Grava and keeps the
    // counts and totals the file check reads. A failure raises.
    virtual void GravaRegistros(ExecucaoRemessa& execucao) = 0;
};

// One remittance run of the payment on which Q_Pagamento stands: checks the
// items into the run's rejection log (and stops with the printed log when
// anything was refused), names the file in the payment account's folder (or,
// when the account has none, where the user says once), locks the payment and
// checks that it is still approved (a payment another run holds or has sent is
// refused), writes the file under a temporary name in that folder, checks it,
// marks the payment as sent and counts the file on that account, and only
// after that commit gives the file its name. Any failure before removes the
// temporary file. Ends normally after "Arquivo ...
// gerado !" or after the file check's messages, with the silent abort after
// a refusal, a cancel or a write failure (whose reason is shown), or with the
// error of a failed database step.
class ExecucaoRemessa {
public:
    ExecucaoRemessa(korva::host::TF_Enviar_Pagamento_Banco& envio,
                    korva::host::TF_Enviar_Pagamento_Banco_Senha& senha, TEstadoRemessa& estado);

    void Executa(LeiauteRemessa& leiaute);

    // Writes the file for Caminho (its name in upper case) under a temporary
    // name beside it, closes it and checks it; the run publishes it. An existing file there is replaced only when the user chose
    // it after being told it exists; a link there is never followed. A write failure is shown with its reason, sets ErroRemessa
    // and ends with the silent abort once the check has run.
    void GravaArquivo(LeiauteRemessa& leiaute, const QString& caminho);

    korva::host::TF_Enviar_Pagamento_Banco& Envio() { return envio_; }
    korva::host::TF_Enviar_Pagamento_Banco_Senha& Senha() { return senha_; }
    TEstadoRemessa& Estado() { return estado_; }
    platform::db::Query& Itens();
    const OpcoesRemessa& Opcoes() const { return opcoes_; }

    // A refusal of the current item, logged with its title and supplier.
    void Rejeita(const QString& mensagem);
    void Rejeita(const QString& mensagem, double sequencialTituloPagar, double codigoFornecedor);

    // Reopens Q_Arquivo on the base text plus the given lines, with the
    // payment's parameters and those that Parametros sets.
    void ReabreItens(const QStringList& condicoes = {},
                     const std::function<void(platform::db::Query&)>& parametros = {});

    // Q_Arquivo on every item of the payment, read only when this run has not
    // read them all yet: the batches are then shown from those rows.
    void LeTodosOsItens();
    // Shows, of the items read, those of one batch in their order: the
    // modality and, with a purpose, that purpose, else those without one.
    // Undone by MostraTodosOsItens.
    void MostraItensDoLote(const QString& modalidade, const std::optional<QString>& finalidade);
    void MostraTodosOsItens();

    // One record of the file.
    void Grava(const QString& registro);

    // The payment's date, and today by the client's clock.
    QDate DataPagamento() const;
    QDate Hoje() const { return hoje_; }

    // Running totals kept in whole cents and handed to the password window.
    void DefineValorGerado(std::int64_t centavos);

private:
    void ValidaItens(LeiauteRemessa& leiaute);
    void LeDadosDosItens();
    void ValidaItemComum();
    void ParaComLog();
    bool DefineArquivo();
    [[noreturn]] void ExigeDiretorio();
    // An account without a folder: the file dialog, proposing the built name.
    void PerguntaOndeGravar();
    void NomeiaArquivo();
    void EscolheOutroNomeSeExiste();
    void MarcaComoEnviado();
    void TravaPagamento();
    void PublicaArquivo();
    TArquivoRemessa::Criacao CriacaoDoDestino() const;

    korva::host::TF_Enviar_Pagamento_Banco& envio_;
    korva::host::TF_Enviar_Pagamento_Banco_Senha& senha_;
    TEstadoRemessa& estado_;
    OpcoesRemessa opcoes_;
    QDate hoje_;
    bool validaCnpjCpf_ = false;
    QString diretorio_;
    QString nomeArquivo_;  // without folder and extension, stored as NOME_ARQUIVO
    QString caminho_;      // as built or chosen (the closing message shows it)
    bool substituicaoAceita_ = false;  // the user chose an existing file
    bool todosOsItensLidos_ = false;  // Q_Arquivo holds every item, as ReabreItens() read them
    QHash<double, double> titulosLiquidados_;  // title -> its supplier, of titles already settled
    QHash<double, QString> tiposPessoa_;       // supplier -> person type
};

// Shows every item again however the writing of the batches ends, so that no
// batch filter is left on the run's items.
struct TodosOsItensAoSair {
    ExecucaoRemessa& Execucao;
    ~TodosOsItensAoSair() { Execucao.MostraTodosOsItens(); }
};

}  // namespace korva::remessa
