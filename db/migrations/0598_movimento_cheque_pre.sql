-- Cheque settlements by movement, the cheque's derived settlement, interest
-- by settlement type and the surcharge that takes it.
SELECT korva.cria_esquema('pkg_cheque_pre');
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS codigo_indice numeric;
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS codigo_barra varchar(60);
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,2);
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS valor_baixado numeric(15,2);
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS data_baixa date;
ALTER TABLE korva_fin.credito_identificado_cheque ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric;
ALTER TABLE korva_fin.tipo_baixa ADD COLUMN IF NOT EXISTS calcular_juro numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS korva_fin.movimento_cheque_pre (
    sequencial_movimento_bancario  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    codigo_tipo_baixa              numeric,
    tipo                           numeric(1),
    valor_bruto                    numeric(15,2),
    valor_liquido                  numeric(15,2),
    acrescimo1                     numeric(15,2) DEFAULT 0,
    acrescimo2                     numeric(15,2) DEFAULT 0,
    desconto1                      numeric(15,2) DEFAULT 0,
    desconto2                      numeric(15,2) DEFAULT 0,
    data                           date,
    conta_acrescimo1               numeric,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    PRIMARY KEY (sequencial_movimento_bancario, sequencial_cheque_pre)
);
CREATE INDEX IF NOT EXISTS movimento_cheque_pre_cheque ON korva_fin.movimento_cheque_pre (sequencial_cheque_pre);
