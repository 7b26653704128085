-- CF-e SAT: the point of sale's SAT manager and device settings, the reply
-- delimiter and software house of the company, the coupon's tax totals, and
-- the print form as the letter the coupon operations compare ("E", "P", "L").
ALTER TABLE korva_pdv.pdv
    ADD COLUMN IF NOT EXISTS sat_serie varchar(10),
    ADD COLUMN IF NOT EXISTS sat_porta varchar(10),
    ADD COLUMN IF NOT EXISTS sat_ip varchar(100),
    ADD COLUMN IF NOT EXISTS sat_versao varchar(10),
    ADD COLUMN IF NOT EXISTS sat_sign_ac varchar(400);
DO $$ BEGIN
  IF (SELECT data_type FROM information_schema.columns
       WHERE table_schema = 'korva_pdv' AND table_name = 'pdv' AND column_name = 'forma_impressao') = 'numeric' THEN
    ALTER TABLE korva_pdv.pdv ALTER COLUMN forma_impressao TYPE varchar(1) USING forma_impressao::text;
  END IF;
END $$;
ALTER TABLE korva_pdv.parametros
    ADD COLUMN IF NOT EXISTS sat_delimitador varchar(5),
    ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14);
ALTER TABLE korva_pdv.parametro_empresa
    ADD COLUMN IF NOT EXISTS sat_id_modelo_documento numeric;
ALTER TABLE korva_pdv.cupom
    ALTER COLUMN chave_acesso TYPE varchar(47),
    ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_total_tributos numeric(15,2);
ALTER TABLE korva_pdv.cupom
    ADD COLUMN IF NOT EXISTS criacao_data timestamp(0) DEFAULT localtimestamp(0);
CREATE TABLE IF NOT EXISTS korva_pdv.fechamento (
    sequencial_fechamento  numeric PRIMARY KEY,
    sequencial_pdv         numeric NOT NULL,
    data_fechamento        timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);
