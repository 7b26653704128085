-- Bank 237 remittances (CNAB 240 and PagFor): the payee's PIX key and QR
-- code, the PagFor cheque instruction, balance-enquiry time and DDA fields,
-- the state registration of DARJ and GARE taxes, and the account's
-- complementary account.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN tipo_chave varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN chave_pix varchar(99);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN pix_qrcode varchar(79);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN instrucao varchar(40);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN hora_consulta_saldo time(0);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN moeda varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN reconhecimento_divida varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN codigo_motivo_alegacao varchar(4);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN inscricao_estadual_tributo varchar(20);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN conta_complementar varchar(7);
