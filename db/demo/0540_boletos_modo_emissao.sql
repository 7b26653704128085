-- The supervisor sees the e-document screens' documents instead of printing them.
UPDATE korva_rh.funcionario SET modo_emissao_documento_edoc = 'V' WHERE username = 'SUPERVISOR';
