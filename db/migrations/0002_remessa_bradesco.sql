-- Bank 237 remittances (CNAB 240 and PagFor): the PagFor cheque instruction,
-- balance-enquiry time and DDA fields, and the account's complementary
-- account. The PIX and tax columns the layout also reads come with 0001.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS instrucao varchar(40);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS hora_consulta_saldo time(0);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS moeda varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS reconhecimento_divida varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao varchar(4);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS conta_complementar varchar(7);
