-- The coupon's and the PDV's texts take the widest form either use needs.
ALTER TABLE korva_pdv.cupom ALTER COLUMN log_operacao_envio TYPE text;
ALTER TABLE korva_pdv.cupom ALTER COLUMN numero_protocolo TYPE varchar(60);
ALTER TABLE korva_pdv.pdv ALTER COLUMN contingencia_forma TYPE varchar(60);
ALTER TABLE korva_pdv.pdv ALTER COLUMN contingencia_motivo TYPE varchar(2000);
