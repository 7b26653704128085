-- Tax lines of an outgoing invoice: one per item and tax type (1 ICMS, 2 IPI,
-- 3 PIS, 4 COFINS); the outgoing ICMS totals are their sums.
CREATE TABLE korva_fis.tributacao_saida (
    id_tributacao_saida      numeric PRIMARY KEY,
    sequencial_nota_saida    numeric NOT NULL,
    -- the item: item_saida_produto (billing), item_nota_servico (loose invoice)
    -- or item_nota_devolucao (return of purchases), by the invoice's kind
    id_item                  numeric,
    codigo_tipo_imposto      numeric NOT NULL,
    codigo_natureza_operacao numeric,
    codigo_tipo_tributacao   numeric,
    situacao_tributaria      varchar(3),
    modalidade               numeric(1),
    base_calculo             numeric(15,2),
    reducao                  numeric(7,2),
    aliquota                 numeric(7,2),
    valor                    numeric(15,2),
    -- ICMS lines: the substitution part
    base_calculo_st          numeric(15,2),
    reducao_st               numeric(7,2),
    aliquota_st              numeric(7,2),
    valor_st                 numeric(15,2),
    observacoes              varchar(255)
);
CREATE INDEX tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);
