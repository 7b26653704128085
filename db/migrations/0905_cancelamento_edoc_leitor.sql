-- The e-document cancellation of reader-shipped goods: whether a withdrawal
-- needs a closed physical reception and whether receptions are automatic,
-- and the reception's kind, closing and outgoing invoice.
ALTER TABLE korva_ven.parametros
    ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.recepcao_produto
    ADD COLUMN IF NOT EXISTS tipo_recepcao         varchar(1),
    ADD COLUMN IF NOT EXISTS data_encerramento     timestamp(0),
    ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
