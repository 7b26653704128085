-- Point-of-sale coupons (NFC-e) of a company, with the order category of the sale.
-- situacao: D typing, P processing, A authorised, G denied, C cancelled,
-- B not transmitted, I ignored. The tape of the sale (log_operacao_venda) is
-- RTF as the point of sale reads it; log_operacao_envio the last line logged
-- without a tape.
CREATE TABLE korva_pdv.cupom (
    id_cupom                     numeric PRIMARY KEY,
    codigo_empresa               numeric NOT NULL,
    sequencial_categoria_pedido  numeric,
    chave_acesso                 varchar(44),
    sequencial_pdv               numeric,
    numero_cupom                 numeric,
    situacao                     varchar(1) DEFAULT 'D',
    situacao_cupom_ignorado      varchar(1),
    tipo_emissao_nfce            numeric,
    id_transmitido               numeric,
    numero_protocolo             varchar(30),
    data_emissao                 timestamp(0),
    data_autorizacao             timestamp(0),
    criacao_user                 varchar(30),
    xml_sefaz                    text,
    retorno_sefaz                text,
    log_operacao_venda           text,
    log_operacao_envio           text
);
