#pragma once

#include "platform/db/MemTable.h"

// The result rows of the return window: the columns and widths the bank
// return readers fill, kept in the dataset's cache and never written. Whole
// numbers are integer columns, amounts exact decimals.
inline void DefineReturnRows(platform::db::MemTable& rows)
{
    using platform::db::FieldType;
    struct Column {
        const char* name;
        FieldType type;
        int size;
    };
    static const Column columns[] = {
        {"ID", FieldType::LargeInt, 0},
        {"SITUACAO", FieldType::String, 26},
        {"CGC", FieldType::String, 26},
        {"FORNECEDOR", FieldType::String, 26},
        {"BANCO", FieldType::LargeInt, 0},
        {"AGENCIA", FieldType::String, 26},
        {"DIGITO_AGENCIA", FieldType::String, 26},
        {"CONTA_CORRENTE", FieldType::LargeInt, 0},
        {"DIGITO_CONTA_CORRENTE", FieldType::String, 26},
        {"CAMPO_TOTAL", FieldType::String, 51},
        {"NUMERO_PAGAMENTO", FieldType::String, 26},
        {"VALOR_DOCUMENTO", FieldType::BCD, 0},
        {"VALOR_PAGAMENTO", FieldType::BCD, 0},
        {"TIPO_DOCUMENTO", FieldType::LargeInt, 0},
        {"FORMA_PAGAMENTO", FieldType::LargeInt, 0},
        {"DATA_VENCIMENTO", FieldType::Date, 0},
        {"DATA_PAGAMENTO", FieldType::Date, 0},
        {"IR1", FieldType::String, 26},
        {"IR2", FieldType::String, 26},
        {"IR3", FieldType::String, 26},
        {"IR4", FieldType::String, 26},
        {"IR5", FieldType::String, 26},
        {"NUMERO_TITULO", FieldType::String, 26},
        {"TIPO", FieldType::String, 1},
        {"CODIGO_BANCO", FieldType::LargeInt, 0},
        {"ID_TITULO_PAGAR_MODALIDADE", FieldType::LargeInt, 0},
        {"PROCESSAR", FieldType::LargeInt, 0},
        {"AGENDAMENTO", FieldType::LargeInt, 0},
    };
    for (const Column& column : columns)
        rows.AddField(QString::fromLatin1(column.name), column.type, column.size);
    rows.SetCachedUpdates(true);
}
