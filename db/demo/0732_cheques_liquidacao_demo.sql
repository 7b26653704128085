-- Cheques of a settlement: the kind a received cheque starts with, the
-- company of the stored post-dated cheque (typing it again is refused), the
-- cheque reader in use, and a workstation whose reader types into the
-- bar-code field ("L").

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (9731, 'CH', 'Cheque')
ON CONFLICT DO NOTHING;

UPDATE korva_fin.parametros
   SET sequencial_especie_cheque = (SELECT sequencial_especie_titulo FROM korva_fin.especie_titulo WHERE codigo_especie = 'CH')
 WHERE codigo_empresa = 1;
UPDATE korva_fin.cheque_pre SET codigo_empresa = 1 WHERE sequencial_cheque_pre = 91071;
UPDATE korva.config_korva SET utiliza_leitor_cheque = 1, alterar_emissao_cheque = 1;

INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor)
     VALUES (1, 'CAIXA-TECLADO', NULL, 'L')
ON CONFLICT DO NOTHING;
