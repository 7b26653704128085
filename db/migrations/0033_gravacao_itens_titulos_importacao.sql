-- The import's save: item columns it writes, the producer invoice's access
-- key, and the start of settling purchase orders at closing.
ALTER TABLE korva_mat.item_entrada
    ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
    ADD COLUMN IF NOT EXISTS percentual_acrescimo numeric(7,2),
    ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
    ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
    ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(7,2),
    ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(7,2);

ALTER TABLE korva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);

ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS inicio_baixa_oc_fechamento date;
