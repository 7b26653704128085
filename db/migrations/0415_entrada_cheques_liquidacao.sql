-- Cheques received in a settlement: the workstation's kind of cheque reader,
-- the cheque reader switch and the issue-date right of the configuration, the
-- kind a new cheque starts with, and the company of a stored cheque (a cheque
-- already stored for the company is refused).
ALTER TABLE korva_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS tipo_leitor varchar(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque numeric(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS alterar_emissao_cheque numeric(1);
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS sequencial_especie_cheque numeric;
ALTER TABLE korva_fin.cheque_pre ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
