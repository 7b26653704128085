#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>

namespace platform::db {
class Database;
}

namespace korva::retorno {

// The electronic payment item a return line answers. Values are the texts of
// the database numbers (null when the column is null).
struct ItemPagamento {
    QVariant sequencialTituloPagar;  // written without decimals
    QVariant idTituloPagarModalidade;
};

// Finds what a return line answers. Items whose RETORNO is 'O' were settled
// from an earlier return and are never found again. Keys are the numbers cut
// from the line, as digits without leading zeros.
class LocalizadorItens {
public:
    virtual ~LocalizadorItens() = default;
    // KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO by SEQUENCIAL_ITEM_PAGAMENTO; `marca`
    // is the program marker the reader's query carries.
    virtual std::optional<ItemPagamento> Eletronico(const QString& marca, const QString& chave) = 0;
    // KORVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA by ID_ITEM_PAGAMENTO_TRANSF; gives that key.
    virtual std::optional<QVariant> Transferencia(const QString& chave) = 0;
    // ID_TITULO_PAGAR_MODALIDADE of KORVA_FIN.TITULO_PAGAR_MODALIDADE by tracking code.
    virtual std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) = 0;
};

// First reading of a file: notes every key asked for and finds nothing.
class ColetorDeChaves : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString& marca, const QString& chave) override;
    std::optional<QVariant> Transferencia(const QString& chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

    const std::map<QString, QSet<QString>>& ChavesEletronicas() const { return eletronicos_; }
    const QSet<QString>& ChavesTransferencia() const { return transferencias_; }
    const QSet<QString>& CodigosRastreamento() const { return rastreamentos_; }

private:
    std::map<QString, QSet<QString>> eletronicos_;  // by marker
    QSet<QString> transferencias_;
    QSet<QString> rastreamentos_;
};

// Second reading: every key the first one noted, looked up with one query per
// table, so that a long file costs a few statements instead of one per line.
class ItensCarregados : public LocalizadorItens {
public:
    ItensCarregados(platform::db::Database& banco, const ColetorDeChaves& chaves);

    std::optional<ItemPagamento> Eletronico(const QString& marca, const QString& chave) override;
    std::optional<QVariant> Transferencia(const QString& chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

private:
    QHash<QString, QHash<QString, ItemPagamento>> eletronicos_;  // by marker, then key
    QHash<QString, QVariant> transferencias_;
    QHash<QString, QVariant> rastreamentos_;
};

// PostgreSQL array literal of texts, each element quoted.
QString LiteralArrayTexto(const QSet<QString>& elementos);

}  // namespace korva::retorno
